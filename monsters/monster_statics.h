#pragma once

namespace mvx {

/// Forgets what monsters share outside any level, so that one run of the engine cannot change the next.
void ResetMonsterStatics();

}  // namespace mvx
