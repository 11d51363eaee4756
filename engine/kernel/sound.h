#pragma once

#include "binding/counted_ptr.h"
#include "binding/math/vector3.h"
#include "engine/runtime/system.h"

namespace eg {

/// A sound that was started. Letting go of it does not stop it.
class SoundInstance : public CountedObject {
public:
    virtual void Stop() = 0;
    virtual void StopAtLoopEnd() = 0;
};

/// A sound file, and the settings with which it is next started.
class SoundTemplate : public CountedObject {
public:
    virtual void SetUseWorldTime(bool on) = 0;
    virtual void SetPlayOnce(bool on) = 0;
    /// -1: it does not loop.
    virtual void SetLoopCount(int count) = 0;
    virtual void SetRange(float minDistance, float maxDistance) = 0;

    virtual fpp<SoundInstance> Play() = 0;
    virtual fpp<SoundInstance> PlayAt(const mt::Vector3& position) = 0;
};

class SoundManager {
public:
    virtual ~SoundManager() = default;

    virtual fpp<SoundTemplate> GetTemplate(const QJFileName& file) = 0;
};

extern SoundManager* g_pSoundManager;

}  // namespace eg
