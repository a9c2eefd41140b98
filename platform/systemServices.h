// Desktop services that the start-up needs, and a few more that the program offers but does not
// call: operating-system class, display metrics and scale factor, process lookup, elevation, and
// the raw command line of this process.
#pragma once

#include <QSize>
#include <QString>

// The operating-system class that decides about high-DPI scaling: 1 would be the one system that
// keeps it off; this platform is always class 0 (scaling on).
int getOsVersionClass();

// 96 for class 0 or 1, else the logical DPI of the primary screen.
float getSystemDpi();
// The primary screen's horizontal logical DPI divided by 96 (1 without a screen).
float getScaleFactor();
// The primary screen's resolution in device pixels (empty without a screen).
QSize getScreenSize();
// On a screen of at least 1920 x 1080 at no more than 96 DPI: sets QT_SCALE_FACTOR from the screen
// area and returns true; else false.
bool applyScreenScaleFactor();
// QT_SCALE_FACTOR when it is set to a number above 0, else 1.0.
double readScaleFactor();

// Ends (SIGKILL) the first process, in process-id order, whose executable name contains `name`.
// Returns true in every case.
bool killProcessByName(const QString& name);
// True when a process whose executable name contains `name` exists.
bool isProcessRunning(const QString& name);
// Starts `path` with administrator rights (through pkexec unless already root); true when started.
bool runAsAdmin(const QString& path);

// Keeps blocks of 128 KiB and more (decoded pictures and their conversions) in pages of their own,
// which go back to the system when the block is freed. By default the C library raises that bound
// to the largest such block freed so far; the start's picture temporaries then land in the heap,
// and the heap stays larger than what it holds. Call before anything allocates much.
void keepLargeBlocksOutOfTheHeap();

// The command line this process was started with: its arguments, the program path included, as
// given (before the framework removes its own options), joined with spaces.
QString rawCommandLine();
