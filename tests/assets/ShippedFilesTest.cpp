// A template or a rig is read when it is first needed, which for some is hours into a game. These read them all.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/DataManager.h"
#include "data/Res.h"
#include "engine/core/Xml.h"
#include "engine/rig/Rigs.h"
#include "engine/scene/Blueprints.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"
#include "shell/startup/GameManager.h"
#include "support/Folders.h"

namespace {

namespace fs = std::filesystem;
using engine::World;
using engine::XmlElement;
using Paths = std::set<std::string>;

/// The XML files below a folder of the assets, as the game names them: "Prefabs/Kit/Button".
Paths FilesIn(std::string_view folder) {
    const fs::path assets = testing::ShippedAssets();
    Paths paths;
    for (const fs::path& file : fs::recursive_directory_iterator(assets / folder)) {
        if (file.extension() == ".xml") paths.insert(file.lexically_relative(assets).replace_extension());
    }
    return paths;
}

void EraseIncluded(const XmlElement& element, Paths& paths) {
    if (const auto* included = element.Find(element.name == "Include" ? "file" : "template"))
        paths.erase(included->value);
    for (const XmlElement& child : element.children) EraseIncluded(child, paths);
}

/// The files that no other includes. The rest are read along with these, which give them their parameters.
Paths OutermostIn(std::string_view folder) {
    Paths paths = FilesIn(folder);
    for (const char* includers : {"Scenes", "Prefabs"}) {
        for (const std::string& path : FilesIn(includers)) EraseIncluded(engine::ReadXml(path).value(), paths);
    }
    EXPECT_FALSE(paths.empty());
    return paths;
}

class ShippedFiles : public testing::Test {
protected:
    ~ShippedFiles() override { EXPECT_EQ(game.Log().ErrorCount(), 0); }

    playtest::Driver game;
};

TEST_F(ShippedFiles, EverySceneLoads) {
    for (const fs::path path : OutermostIn("Scenes")) {
        if (path == "Scenes/Start") continue;  // The game came through it, and its managers can be made only once.
        const auto load = World::Get().LoadSceneAsync(path.lexically_relative("Scenes").string());
        load->allowSceneActivation = false;
        EXPECT_TRUE(game.Until(1, [&] { return load->progress >= engine::SceneLoad::kReady; })) << path;
    }
}

TEST_F(ShippedFiles, EveryTemplateLoads) {
    const auto makeAsleep = [](const std::string& path) {
        XmlElement blueprint = *World::Get().GetBlueprints().FindTemplate(path);
        std::erase_if(blueprint.attributes, [](const auto& attribute) { return attribute.name == "active"; });
        blueprint.attributes.push_back({"active", "false", blueprint.source});
        World::Get().Instantiate(blueprint).Destroy();
    };
    for (const std::string& path : OutermostIn("Prefabs")) EXPECT_NO_THROW(makeAsleep(path)) << path;
}

TEST_F(ShippedFiles, EveryRigLoads) {
    for (const std::string& path : FilesIn("Rigs")) EXPECT_TRUE(engine::Rigs::Get().Find(path)) << path;
}

/// A style that lacks either picture is never drawn at the chairs.
TEST_F(ShippedFiles, EveryStyleHasItsHeadAndItsIcon) {
    const auto has = [](const std::vector<const engine::Picture*>& pictures, int group) {
        return group / 100 < std::ssize(pictures) && pictures[group / 100];
    };
    for (const auto& [group, ladder] : Varnik::DataManager::Instance->GetAllHairs()) {
        EXPECT_TRUE(has(Varnik::GameManager::Instance->Hair, group)) << group;
        EXPECT_TRUE(has(Res::Instance->Hairs, group)) << group;
    }
}

/// What the tables name among the pictures of `Res`, which would otherwise show empty.
TEST_F(ShippedFiles, EveryProductLetterAndHeadHasItsPicture) {
    const Varnik::DataManager& tables = *Varnik::DataManager::Instance;
    for (const Product& product : tables.GetAllProducts()) {
        EXPECT_TRUE(Res::Instance->GetProductSprite(product)) << product.Icon << " " << product.Level;
    }
    for (const Letter& letter : tables.GetAllLetter()) {
        EXPECT_TRUE(letter.Type == 0 || Res::Instance->GetLetterSprite(letter.ID)) << letter.ID;
    }
    for (const auto& [group, ladder] : tables.GetAllEmployees()) {
        for (const Employee& row : ladder) {
            EXPECT_TRUE(Res::Instance->GetSpriteByName(row.DialogHead, Res::RESTYPE::EmployeeHeads)) << row.DialogHead;
        }
    }
}

}  // namespace
