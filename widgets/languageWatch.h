// Texts that follow the language: Qt sends QEvent::LanguageChange to every widget when a translator is
// installed or removed, and onLanguageChange() runs a widget's own retranslation on it. A page that sets
// texts in code registers its retranslation once, in its constructor, so pages built later and pages
// open during a switch both show the current language.
#pragma once

#include <functional>

class QWidget;

void onLanguageChange(QWidget* widget, std::function<void()> retranslate);
