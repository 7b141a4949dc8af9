#pragma once
// The application object: toolkit start-up, title, icon, forms and the message loop.

#include "platform/Form.h"

#include <memory>
#include <vector>

namespace platform {

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The main block's first step. The toolkit is up once the object exists and
    // each window sets up its own fonts, so nothing is left to prepare here.
    void Initialize();
    // The program's name in the taskbar.
    void SetTitle(const String& title);
    // The program's icon: `path` names its picture among the program's
    // compiled-in resources ("znakomer/znakomer.png"). Where the executable
    // carries an icon of its own, built from the same picture, that one shows.
    void SetIcon(const String& path);
    // The language of the toolkit's own texts, such as the Undo, Copy and
    // Paste of a field's context menu, as an ISO 639 code ("ru"): the same
    // as the program's. Windows' controls show them in Windows' own language.
    void SetLanguage(const String& language);

    // The first form created is the main form; the application destroys it after the loop.
    template <class Form> void CreateForm(Form*& form) {
        form = new Form(nullptr);
        forms_.emplace_back(form);
    }

    // Shows the main form and delivers events until it is closed.
    int Run();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

} // namespace platform
