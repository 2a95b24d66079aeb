/*
 * Pins down how the small containers treat duplicates, missing keys and bad indexes, and the exact
 * hash and JSON that they produce.
 */
#include "core/containers/BiList.h"
#include "core/containers/SerializableDictionary.h"
#include "core/containers/Tuple.h"
#include "engine/base/Json.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

using testing::ElementsAre;

TEST(Tuple, ComparesAndHashesItemByItem)
{
    using Pair = Tuple<int, int>;
    EXPECT_EQ((Pair{1, 2}), (Pair{1, 2}));
    EXPECT_NE((Pair{1, 2}), (Pair{2, 1}));
    EXPECT_EQ((Pair{0, 0}).GetHashCode(), 8993);
    // The hash starts at 17 and, for each item, multiplies by 23 and adds it. Three items give 17
    // * 23^3 = 206839, then 1 * 529, 2 * 23 and 3.
    EXPECT_EQ((Tuple<int, int, uint8_t>{1, 2, 3}).GetHashCode(), 206839 + 529 + 46 + 3);
    static_assert(sizeof(Pair) == 2 * sizeof(int));
}

TEST(BiList, KeepsKeysAndValuesUniqueAndInOrder)
{
    BiList<std::string, int> list;
    EXPECT_TRUE(list.Add("a", 5) && list.Add("b", 6) && list.Add("c", 7));
    // A repeated value is refused just as a repeated key is, and removing an unknown key reports
    // false.
    EXPECT_FALSE(list.Add("d", 5) || list.Add("a", 8) || list.RemoveByKey("d"));
    EXPECT_TRUE(list.RemoveByValue(6));
    EXPECT_THAT(list.keys(), ElementsAre("a", "c"));
    EXPECT_EQ(list.GetKeyByValue(7), "c");
    // A missing key or an index out of range gives the default value, not an exception.
    EXPECT_EQ(list.GetValueByKey("b"), 0);
    EXPECT_EQ(list.GetValueByIndex(2), 0);
    EXPECT_EQ(list.GetValueByIndex(-1), 0);
}

TEST(SerializableDictionary, ChecksKeysAndIndexesAndIsStoredAsTwoLists)
{
    SerializableDictionary<std::string, int> dictionary;
    EXPECT_THROW(dictionary.RemoveLast(), std::out_of_range);
    dictionary.Set("b", 1);
    dictionary.Insert("a", 2);
    // Setting an existing key replaces its value in place, as the JSON below shows.
    dictionary.Set("b", 3);
    EXPECT_THROW(dictionary.Insert(0, "b", 4), std::invalid_argument);
    EXPECT_THROW(dictionary.SetKeyAt(0, "b"), std::invalid_argument);
    EXPECT_THROW(dictionary.Get("c"), std::out_of_range);
    EXPECT_EQ(ToJson(dictionary), R"({"keys":["a","b"],"values":[2,3]})");
    EXPECT_EQ((*dictionary.Pairs().begin()).second, 2);
    EXPECT_EQ(DictionaryExtensions::ToKVPList(DictionaryExtensions::ToDictionary(dictionary)).Get("b"), 3);

    // With the lists uneven, "b" still has a key but no value, and the lookup must throw.
    dictionary.values.pop_back();
    EXPECT_THROW(dictionary.Get("b"), std::out_of_range);
    EXPECT_THROW(DictionaryExtensions::ToDictionary(dictionary), std::out_of_range);
}

} // namespace
} // namespace cb
