#pragma once

#include "core/career/InterviewKind.h"

namespace Core {

// The pending post-match interview.
struct InterviewData {
    InterviewKind Kind = InterviewKind::Debut;
};

} // namespace Core
