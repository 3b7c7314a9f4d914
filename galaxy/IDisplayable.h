// Objects that print themselves; `out << object` calls their print.
#pragma once

#include <ostream>

class IDisplayable {
public:
    virtual std::ostream& print(std::ostream& out) const = 0;

protected:
    ~IDisplayable() = default;
};

inline std::ostream& operator<<(std::ostream& out, const IDisplayable& displayable) {
    return displayable.print(out);
}
