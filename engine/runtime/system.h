#pragma once

#include "binding/qjstring.h"

/// The engine's clock, in milliseconds.
u32 Sys_GetTime();

/// A path; either slash separates.
struct QJFileName {
    com::qjstring path;
};

/// Reaches the files of the disk.
class QJPlaneFileManager {
public:
    /// A folder counts.
    bool FileExist(const QJFileName& name) const;
};

/// Measures the scope that it lives in.
class QJProfileInstance {
public:
    QJProfileInstance(const com::qjstring& name, int level);
    QJProfileInstance(const QJProfileInstance&) = delete;
    QJProfileInstance& operator=(const QJProfileInstance&) = delete;
    ~QJProfileInstance();

private:
    com::qjstring m_sName;
};

namespace rtl {

extern QJPlaneFileManager* g_pFileManager;

/// What the running application says of itself.
struct ApplicationData {
    static ApplicationData& GetInstance();
    void SetApplicationInfo(const com::qjstring& applicationName, const com::qjstring& versionText,
                            const com::qjstring& buildDateText, int majorVersion, int buildNumber);

    com::qjstring name;
    com::qjstring version;
    com::qjstring buildDate;
    int major = 0;
    int build = 0;
};

}  // namespace rtl
