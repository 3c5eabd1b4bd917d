#pragma once

#include "box_store/box_value.h"
#include "box_store/box_view.h"
#include "models/generated_key.h"
#include "models/ordered_record.h"

#include <QJsonObject>
#include <QJsonValue>

// Conversion between JSON-style records and box values. Whole numbers become
// integers, arrays of whole numbers integer lists (an empty array too: the
// records' lists are "numbers" and "stars"), objects maps with text keys.
namespace BoxRecords {

BoxValue toBox(const QJsonValue& value);
BoxValue toBox(const OrderedRecord& record);

// Throws RecordFormatError for value kinds a record never holds.
QJsonValue toJson(const BoxValue& value);
// A map value as an object; throws RecordFormatError for anything else.
QJsonObject toObject(const BoxValue& value);

// A key record of the local key box read straight from its stored bytes, with
// the rules of GeneratedKey::fromStoredRecord(toObject(value)) and its errors.
GeneratedKey storedKey(const BoxView& value);
GeneratedKey storedKey(const BoxValue& value);

} // namespace BoxRecords
