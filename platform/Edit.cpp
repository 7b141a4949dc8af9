/*
 * Passes the filter's refused characters to OnRefuse as UTF-8.
 */
#include "platform/Edit.h"

#include "platform/EntryRule.h"

namespace platform {

void TEdit::ReportRefused(std::u16string_view refused) {
    if (!refused.empty() && OnRefuse)
        OnRefuse(this, Utf8Of(refused));
}

} // namespace platform
