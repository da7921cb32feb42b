#pragma once

#include "document/file/DataTable.h"

#include <memory>

class DzExcel;

namespace Records {

// The data table a label file carries for its table model: the model's own
// table when it has one (a label read from a file), else one built from the
// current sheet, one Value per column in every row.
std::shared_ptr<DataTable> dataTableWithExcel(const DzExcel &excel);

} // namespace Records
