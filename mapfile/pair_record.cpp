// PairRecord to and from the members of one record.
#include "mapfile/pair_record.h"

namespace youlong {

// The Integers take 6 bytes and the two String counts 4, leaving 118 GBK bytes for both names
// together.
RecordData pairRecordData(const PairRecord& pair) {
    RecordData d;
    d.putString(pair.name1).putString(pair.name2);
    d.putInteger(pair.score1).putInteger(pair.score2).putInteger(pair.pairScore);
    return d;
}

// The order must match pairRecordData, as each get starts where the previous one stopped.
PairRecord getPairRecord(RecordReader& reader) {
    PairRecord pair;
    pair.name1 = reader.getString();
    pair.name2 = reader.getString();
    pair.score1 = reader.getInteger();
    pair.score2 = reader.getInteger();
    pair.pairScore = reader.getInteger();
    return pair;
}

}  // namespace youlong
