#pragma once
// An edit alone on a shown form, the keyboard focus in it: the edit's tests on
// every backend and those that only one backend has start from here.

#include "ShownForm.h"

#include "platform/Edit.h"

#include <utility>
#include <vector>

class Edit : public ShownForm {
protected:
    void SetUp() override {
        edit = Place<platform::TEdit>(0, 0, 200, 21);
        ShowActive();
        driver::Click(edit, {5, 5});
    }

    // Text placed as the program places it: through the model and the flush.
    void Show(const platform::String& text) {
        edit->SetText(text);
        platform::FlushControls();
    }

    platform::TEdit* edit = nullptr;
};

inline bool AcceptsAllButEuro(char32_t c) {
    return c != U'€';
}

// Text put in by any route, and the one line of composed letters the edit
// shows of it: a line break or a tab is one space between the words, a letter
// followed by its combining mark is the precomposed letter, and a mark that
// composes into nothing goes with its letter (here the refused euro sign).
inline const std::vector<std::pair<const char*, const char*>>& OneLineCases() {
    static const std::vector<std::pair<const char*, const char*>> cases = {
        {"и\u0306од", "йод"},
        {"И\u0306ОД", "ЙОД"},
        {"е\u0308ж", "ёж"},
        {"Е\u0308лка", "Ёлка"},
        {"Привет мир\nвторая строка", "Привет мир вторая строка"},
        {"a\tb\r\nc\rd\n\ne", "a b c d  e"},
        {"x€\u0308y", "xy"},
    };
    return cases;
}
