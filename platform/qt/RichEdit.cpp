/*
 * Makes the rich edit a memo whose text follows lines_, with each change setting the whole text
 * again. Once the widget is made, its disabled colours copy the active ones.
 */
#include "platform/RichEdit.h"

#include "platform/qt/NativeWidget.h"

#include <QPalette>
#include <QWidget>

namespace platform {

TRichEdit::TRichEdit(TComponent* owner) : TMemo(owner) {
    lines_.OnChange([this] { SetText(lines_.Text()); });
    // Disabled, the text must stay as readable as enabled text.
    Widget()->onMade.push_back([this] {
        // This runs from onMade because the widget may not exist before then.
        QWidget* widget = qt::WidgetOf(*this);
        QPalette palette = widget->palette();
        for (auto role : {QPalette::Text, QPalette::WindowText})
            palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
        palette.setColor(QPalette::Disabled, QPalette::Base,
                         palette.color(QPalette::Active, QPalette::Base));
        widget->setPalette(palette);
    });
}

} // namespace platform
