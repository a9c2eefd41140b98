#include "platform/systemLibrary.h"

#include <dlfcn.h>

namespace systemLibrary {

bool open(const char* soname, std::initializer_list<symbol> symbols, std::string* problem)
{
    // RTLD_LOCAL: the library's names do not join the global scope that later loads search.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        *problem = std::string("cannot load ") + soname + ": " + (why ? why : "unknown reason");
        return false;
    }
    for (const symbol& s : symbols) {
        *s.address = dlsym(handle, s.name);
        if (!*s.address) {
            *problem = std::string(soname) + " has no " + s.name;
            for (const symbol& clear : symbols) *clear.address = nullptr;
            return false;
        }
    }
    return true;
}

}  // namespace systemLibrary
