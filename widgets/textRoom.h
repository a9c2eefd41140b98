// Room for a line of text whose glyphs reach further than its font says: a script the widget's font
// lacks is drawn by a fallback font (Arabic, Cyrillic) that may go further below the baseline.
#pragma once

class QString;
class QWidget;

namespace textRoom {

// The height a one-line text of the widget needs so that no glyph is cut: its line as the fonts that
// draw it lay it out (a fallback font's line may be taller than the widget's font's), grown by what
// the ink overshoots it on either side.
int inkHeight(QWidget* widget, const QString& text);

// Gives the widget at least that height for its current text where its size hint is less, else no
// minimum of its own (call again when the text changes).
void keepInkHeight(QWidget* widget, const QString& text);

}  // namespace textRoom
