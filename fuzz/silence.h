#pragma once

#include "headless/runtime/log_channels.h"

/// Keeps the game's complaints, of which a fuzzer causes many, off the terminal.
struct Silence {
    rtl::CapturedOutput log{rtl::g_pLog};
    rtl::CapturedOutput warnings{rtl::g_pWarning};
    rtl::CapturedOutput errors{rtl::g_pError};
};
