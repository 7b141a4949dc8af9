/*
 * Sets up the application with its title, language and icon, creates the main form, then runs the
 * event loop and returns its exit code.
 */
#include "platform/Application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    platform::TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle("Знакомер");
    application.SetLanguage("ru");
    application.SetIcon("znakomer/znakomer.png");
    application.CreateForm(Form1);
    return application.Run();
}
