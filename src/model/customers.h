#pragma once

// The establishment's guests: discount-card clients with the growing discount steps, deliveries
// of open orders with their clients, and table bookings.

#include "model/records.h"

namespace qv {

struct Customers {
    OwnedList<AListKlSkid> CardClientList;
    OwnedList<DiscountStep> DiscountStepList;
    OwnedList<AListDost> DeliveryList;  // deliveries of open orders
    OwnedList<AListDostKl> DeliveryClientList;
    OwnedList<AListBron> BookingList;
};

}  // namespace qv
