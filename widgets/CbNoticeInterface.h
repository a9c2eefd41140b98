#pragma once

#include <QPoint>
#include <QString>

// The three ways a page can put a short message in front of the user. A new text always replaces
// the one on screen; there is no queue.
class CbNoticeInterface {
public:
    virtual ~CbNoticeInterface() = default;

    // Show the current text again at the default centre.
    virtual void showNotice() = 0;
    // Show a new text at the default centre.
    virtual void showNotice(QString text) = 0;
    // Show a new text centred on pos (parent coordinates); a null point means the default centre.
    virtual void showNotice(QString text, QPoint pos) = 0;
};

// The corner radius of a toast's pill: its configured height chooses it, not its actual height.
inline int noticeCornerRadius(int noticeHeight)
{
    if (noticeHeight >= 38) return 22;
    return noticeHeight < 25 ? 3 : 12;
}
