#pragma once

#include "core/career/EmailActionKind.h"

namespace Core {

namespace Layouts {
template <class T> struct Layout;
}

// Base of every e-mail of the inbox. The subclasses add their own fields and the inbox behaviour.
class EmailData {
public:
    virtual ~EmailData() = default;

    EmailActionKind SelectedAction = EmailActionKind::None;
    bool IsViewed = false;

    // Whether the e-mail's effect has been applied after a match; saved with the other fields.
    bool IsProcessed() const { return isProcessed; }
    void SetProcessed(bool processed) { isProcessed = processed; }

protected:
    EmailData() = default;
    EmailData(const EmailData&) = default;
    EmailData& operator=(const EmailData&) = default;

private:
    template <class T> friend struct Layouts::Layout; // the save file keeps the flag

    bool isProcessed = false;
};

} // namespace Core
