// Where WinMain meets the application: the application's side builds the
// framework application from the arguments, runs its main and destroys it,
// answering the main's result. A program brings its own application main.
#pragma once

class HuxApplication;

int HuxRunApplication(int argc, char** argv);

// The hook an application main calls first (defined with the application:
// there is nothing to prepare).
void BeginApplicationMain(HuxApplication* application);
