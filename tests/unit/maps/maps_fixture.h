// A game started in a program folder of the test's own, with helpers that write maps into Maps/.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/unit/game/flow_fixture.h"

namespace youlong {

class MapsTest : public FlowTest {
protected:
    std::filesystem::path maps() const { return app / "Maps"; }

    // A map of the given holder with its start cell and obstacles in map units.
    void saveMap(const std::string& file, const std::string& holder = "qox", MapPoint start = {},
                 std::vector<MapPoint> blocks = {}, int highScore = 0) {
        MapData m;
        m.startPoint = start;
        m.highScore = highScore;
        m.blockPoints = std::move(blocks);
        m.blockCount = static_cast<int32_t>(m.blockPoints.size());
        m.holderName = holder;
        ASSERT_TRUE(writeMap(maps() / file, m));
    }

    // Maps written with these holders, named m00.8H, m01.8H, ... in list order.
    void saveHolders(const std::vector<std::string>& holders) {
        for (size_t i = 0; i < holders.size(); ++i) {
            std::string name = i < 10 ? "m0" : "m";
            name += std::to_string(i);
            name += ".8H";
            saveMap(name, holders[i]);
        }
    }

    // Selects a map of File1 by name, as a click in the list does.
    void select(const std::string& file) {
        const auto& items = game.mapBrowser.File1.items;
        const auto it = std::find(items.begin(), items.end(), file);
        ASSERT_NE(it, items.end()) << file;
        game.mapBrowser.File1.listIndex = static_cast<int>(it - items.begin());
        game.mapBrowser.File1_Click();
    }

    // Indexes of the preview cells in a colour.
    std::vector<int> cellsIn(Colour colour) const {
        std::vector<int> found;
        const auto& cells = game.mapBrowser.preview.Label3;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].backColour == colour) found.push_back(static_cast<int>(i));
        return found;
    }
};

}  // namespace youlong
