// The two-player record's layout, shared by map record N + 10 and Youlong.ini record 9.
#pragma once

#include "mapfile/map_file.h"
#include "mapfile/record_file.h"

namespace youlong {

// name1, name2 (Strings), score1, score2, pairScore (Integers), one after the other.
RecordData pairRecordData(const PairRecord& pair);
PairRecord getPairRecord(RecordReader& reader);

}  // namespace youlong
