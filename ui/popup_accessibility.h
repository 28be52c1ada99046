// Menus and other popups, as screen readers find them: among the
// application's windows while they are open.
#pragma once

namespace quorlin::ui {

// Qt leaves popup windows out of the application's accessible children, so
// a screen reader that walks the tree (and a test that reads it) finds no
// open menu. Installed once, before anything asks for the application's
// accessible interface: the application's children then include every
// popup that is shown.
void ShowPopupsToScreenReaders();

}  // namespace quorlin::ui
