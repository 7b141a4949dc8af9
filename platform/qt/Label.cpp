#include "platform/Label.h"

#include "platform/qt/NativeWidget.h"
#include "platform/qt/QtText.h"

#include <QLabel>

namespace platform {

TLabel::TLabel(TComponent* owner)
    : TControl(owner, qt::Later([](QWidget* parent) {
                   auto* label = new QLabel(parent);
                   label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                   // Captions are shown as typed: several spaces in a row keep their width.
                   label->setTextFormat(Qt::PlainText);
                   return label;
               })) {}

void TLabel::ShowText(const String& text) {
    qt::As<QLabel>(*this)->setText(ToQString(text));
}

} // namespace platform
