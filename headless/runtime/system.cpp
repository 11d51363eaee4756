/*
 * Supplies runtime services from process-wide statics: file lookups on disk, a tally of finished
 * profile scopes, and the application's name and version.
 */
#include "engine/runtime/system.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "headless/runtime/profiler.h"

namespace {

QJPlaneFileManager s_fileManager;
std::map<com::qjstring, u32> s_profileCounts;

}  // namespace

bool QJPlaneFileManager::FileExist(const QJFileName& name) const {
    std::string path(name.path.view());
    // Outside Windows a backslash is no separator, so `a\b.txt` is looked up as `a/b.txt`.
    std::replace(path.begin(), path.end(), '\\', '/');
    // With an error code, a failed lookup gives false and does not throw.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

QJProfileInstance::QJProfileInstance(const com::qjstring& name, int /*level*/) : m_sName(name) {}

// Counted at the end of the scope, so one that is still open is not in the tally.
QJProfileInstance::~QJProfileInstance() { ++s_profileCounts[m_sName]; }

namespace rtl {

constinit QJPlaneFileManager* g_pFileManager = &s_fileManager;

u32 GetProfileCount(const com::qjstring& name) { return s_profileCounts[name]; }

ApplicationData& ApplicationData::GetInstance() {
    static ApplicationData s_instance;
    return s_instance;
}

void ApplicationData::SetApplicationInfo(const com::qjstring& applicationName, const com::qjstring& versionText,
                                         const com::qjstring& buildDateText, int majorVersion, int buildNumber) {
    *this = {applicationName, versionText, buildDateText, majorVersion, buildNumber};
}

}  // namespace rtl
