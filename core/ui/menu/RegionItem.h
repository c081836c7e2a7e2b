#pragma once

#include "core/career/Region.h"
#include "core/ui/SelectionItem.h"

namespace Core::UI {

// A region of the creation screen's list.
class RegionItem : public SelectionItem {
public:
    Core::Region Region = Core::Region::America;
};

} // namespace Core::UI
