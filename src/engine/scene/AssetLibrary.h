#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Asset.h"

namespace afterhours {

// Reads the baked assets and keeps what it has read. Game code goes through `Assets`.
class AssetLibrary {
public:
    // Throws std::runtime_error if the folder is not there.
    explicit AssetLibrary(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder; }
    bool Exists(const std::string& path) const;
    std::string Read(const std::string& path) const;
    std::vector<std::string> List(std::string_view subfolder, std::string_view extension) const;
    // Makes a text stand for a file.
    void Override(std::string path, std::string text);

    const Value& Yaml(const std::string& path);
    const Value* TemplateSource(const std::string& name);
    SceneObject* FindTemplate(const std::string& name);
    std::vector<std::string> TemplateNames();

    Asset* Find(const std::string& name, WantedClass wanted);
    std::vector<Asset*> AllData(WantedClass wanted);
    std::optional<Color> PaletteColor(std::string_view name);

private:
    struct DataEntry {
        std::unique_ptr<DataAsset> asset;
        const Value* source;
        bool loaded = false;
    };

    std::vector<DataEntry>& DataEntries();
    static Asset* Load(DataEntry& entry);

    std::filesystem::path folder;
    std::map<std::string, std::string> overrides;
    std::map<std::string, Value> parsed;
    std::map<std::string, Ref<SceneObject>> templates;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> fileAssets;
    std::optional<std::vector<DataEntry>> dataEntries;
};

}  // namespace afterhours
