#pragma once
// Undo steps of a line edit. Private to the Qt backend.

#include <QLineEdit>

namespace platform::qt {

// Ends the line edit's undo step under way: it ends one whenever the caret
// moves. An edit made between two ends is a step of its own, as a paste is.
inline void EndUndoStep(QLineEdit& line) {
    const int caret = line.cursorPosition();
    line.setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    line.setCursorPosition(caret);
}

} // namespace platform::qt
