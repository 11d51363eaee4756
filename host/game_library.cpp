/*
 * Loads a game module's shared library and finds its two entry points, with a small set of
 * functions for each platform hiding how that is done. The constructor opens the file, hands the
 * handle to a unique_ptr that closes it, then looks up the symbols. Failure at either step throws,
 * so a GameLibrary that exists has both functions.
 */
#include "host/game_library.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host {
namespace {

#ifdef _WIN32

constexpr const char* MODULE_FILE = "QJMorvex2.dll";

std::filesystem::path GetProgramPath() {
    constexpr DWORD LONGEST_PATH = 32768;
    std::wstring path(LONGEST_PATH, L'\0');
    // The call returns the number of characters written, without the terminator, and that cuts the
    // buffer down to the path.
    path.resize(GetModuleFileNameW(nullptr, path.data(), LONGEST_PATH));
    return path;
}

void* Open(const std::filesystem::path& path) { return LoadLibraryW(path.c_str()); }
std::string GetOpenError() { return "error " + std::to_string(GetLastError()); }
void Close(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
void* FindSymbol(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

#else

constexpr const char* MODULE_FILE = "libQJMorvex2.so";

std::filesystem::path GetProgramPath() { return std::filesystem::read_symlink("/proc/self/exe"); }

// RTLD_NOW resolves the module's functions while it loads, so a missing one is reported here and
// not in the middle of a level.
void* Open(const std::filesystem::path& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
std::string GetOpenError() { return dlerror(); }
void Close(void* handle) { dlclose(handle); }
void* FindSymbol(void* handle, const char* name) { return dlsym(handle, name); }

#endif

}  // namespace

std::filesystem::path GameLibrary::GetDefaultPath() { return GetProgramPath().parent_path() / MODULE_FILE; }

// A bare file name would be sought among the system's libraries, so the path is made absolute.
GameLibrary::GameLibrary(const std::filesystem::path& path) : m_handle(Open(std::filesystem::absolute(path)), Close) {
    if (!m_handle) {
        // Fetched before the message is put together, as other calls could replace the system's
        // last error.
        const std::string reason = GetOpenError();
        throw UsageError("cannot load the module '" + path.string() + "': " + reason);
    }
    m_makeGameModule = reinterpret_cast<decltype(m_makeGameModule)>(FindSymbol(m_handle.get(), "QJMakeGameModule"));
    m_exportActors = reinterpret_cast<decltype(m_exportActors)>(FindSymbol(m_handle.get(), "QJExportActors"));
    if (!m_makeGameModule || !m_exportActors)
        throw UsageError("'" + path.string() + "' is not a game module");
}

}  // namespace host
