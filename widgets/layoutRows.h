// Lists of row widgets kept in a box layout that ends with a spacer.
#pragma once

class QLayout;

namespace layoutRows {

// Takes every item but the last (the closing spacer) out of the layout, from the front; their
// widgets are deleted once control is back in the event loop.
void clearBeforeSpacer(QLayout* layout);

}  // namespace layoutRows
