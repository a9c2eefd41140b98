#pragma once

class QWidget;

namespace dialogOverlay {

// Dims `host` under `dialog` while the dialog is up. The dim goes away however the dialog ends:
// its close button, Esc (QDialog::reject hides without a close event), the window manager's
// close, hide() or deletion. Returns the dim (not yet shown), a child of `host`; it is deleted
// with the dialog.
QWidget* dimUnder(QWidget* host, QWidget* dialog);

}  // namespace dialogOverlay
