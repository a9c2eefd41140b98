// System libraries that only a corner of the program needs (the sound client, the desktop's
// launcher) are opened when that corner is first used instead of at every start, so a start maps
// and relocates none of them. A library once opened stays open for the rest of the process: the
// ones opened here start threads and register types that cannot be unloaded.
#pragma once

#include <initializer_list>
#include <string>

namespace systemLibrary {

// One function of a library and where its address goes.
struct symbol {
    const char* name;
    void** address;
};

// Opens `soname` (by the loader's usual search) and looks up every symbol. False with *problem set
// ("cannot load <soname>: <why>" or "<soname> has no <name>") when the library or one of the
// symbols is missing; the addresses are then all null. Any thread.
bool open(const char* soname, std::initializer_list<symbol> symbols, std::string* problem);

// Fills a table of typed function pointers: `bind(&table.f, "f")` gives one entry of the list for
// open().
template <typename Function>
symbol bind(Function* slot, const char* name)
{
    return symbol{name, reinterpret_cast<void**>(slot)};
}

}  // namespace systemLibrary
