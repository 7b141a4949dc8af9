#include "platform/Label.h"

#include "platform/QtText.h"

#include <QLabel>

namespace platform {

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel) {
    auto* label = static_cast<QLabel*>(Widget());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Captions are shown as typed: several spaces in a row keep their width.
    label->setTextFormat(Qt::PlainText);
}

void TLabel::ShowText(const String& text) { static_cast<QLabel*>(Widget())->setText(ToQString(text)); }

} // namespace platform
