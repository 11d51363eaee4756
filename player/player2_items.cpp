/*
 * Keeps the player's items as pairs of number and count in a vector sorted by item number, so that
 * lookups can use a binary search. Giving an item inserts it at its sorted place, and the other
 * methods find it there or report it missing.
 */
#include <algorithm>

#include "player/player2.h"

namespace mvx {
namespace {

/// Where the item stands, or would stand.
auto FindPlace(auto& items, int item) {
    // Right only while the vector is sorted by item number, so insert nowhere but at the place
    // returned.
    return std::partition_point(items.begin(), items.end(), [item](const auto& entry) { return entry.first < item; });
}

}  // namespace

// An item already held gets its count replaced, not added to: holding 3 and given 5 leaves 5.
void Player2::GiveItem(int item, float count) {
    if (HasItem(item))
        SetItemCount(item, count);
    else
        m_items.emplace(FindPlace(m_items, item), item, count);
}

bool Player2::RemoveItem(int item) {
    return std::erase_if(m_items, [item](const auto& entry) { return entry.first == item; }) != 0;
}

bool Player2::HasItem(int item) const {
    const auto place = FindPlace(m_items, item);
    return place != m_items.end() && place->first == item;
}

float Player2::GetItemCount(int item) const {
    if (HasItem(item))
        return FindPlace(m_items, item)->second;
    ReportMissingItem(": GetItemCount() called for item '", item);
    return 0;
}

void Player2::SetItemCount(int item, float count) {
    if (HasItem(item))
        FindPlace(m_items, item)->second = count;
    else
        ReportMissingItem(": SetItemCount() called for item '", item);
}

void Player2::ReportMissingItem(const char* complaint, int item) const {
    *rtl::g_pError << GetObjectString() << complaint << item << "' which does not exist\n";
}

}  // namespace mvx
