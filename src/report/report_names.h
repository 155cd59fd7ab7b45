#pragma once

// The names of the built-in reports and of their data sets, as the templates and the rules call them.

namespace qv {

inline constexpr char kServiceCheckReport[] = "frxReport_ChekKuh";    // the kitchen's service check
inline constexpr char kHallCheckReport[] = "frxReport_ChekZal";       // the guest's check in the hall
inline constexpr char kDeliveryCheckReport[] = "frxReport_ChekDost";  // the guest's check of a delivery
inline constexpr char kCheckLinesDataSet[] = "frxUserDataSet_Chek";   // the printed lines of a check

}  // namespace qv
