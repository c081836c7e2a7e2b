#pragma once

#include "core/career/EmailData.h"

namespace Core {

// A note from the game's makers.
class DevsEmailData : public EmailData {};

} // namespace Core
