/*
 * Serves asset text from overrides or the folder, parses YAML once per path, and builds templates
 * and data assets from the parsed values. Callers hold pointers into `parsed`, which works because
 * a std::map does not move its elements and nothing here erases them. For the same reason an
 * override has to be set before its path is first parsed, or the older value stays in use. Data
 * assets come in two steps: DataEntries creates and names them all, and Load fills in the fields
 * of one when it is asked for.
 */
#include "engine/scene/AssetLibrary.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/scene/Classes.h"
#include "engine/scene/LevelReader.h"
#include "engine/scene/ObjectBuilder.h"

namespace afterhours {
namespace {

const std::string PaletteFile = "data/palette.yaml";

std::string TemplateFile(const std::string& name) {
    return "templates/" + name + ".yaml";
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path folder) : folder(std::move(folder)) {
    std::error_code ignored;
    // The parameter of the same name has been moved from by now, so the member must be named
    // through `this`.
    if (std::filesystem::is_directory(this->folder, ignored)) return;
    throw std::runtime_error(
        Format("The game's assets are missing: there is no folder {0}. Keep it beside the program, or build again.",
               this->folder.string()));
}

bool AssetLibrary::Exists(const std::string& path) const {
    std::error_code ignored;
    return overrides.contains(path) || std::filesystem::is_regular_file(folder / path, ignored);
}

std::string AssetLibrary::Read(const std::string& path) const {
    if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
    std::ifstream file(folder / path, std::ios::binary);
    if (!file) throw DataError(Format("assets/{0} cannot be read", path));
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

// With subfolder "sounds" and extension ".ogg", "sounds/ui/click.ogg" becomes "ui/click". The set
// sorts the names and merges an override with the file it stands for.
std::vector<std::string> AssetLibrary::List(std::string_view subfolder, std::string_view extension) const {
    const std::string prefix = std::string(subfolder) + "/";
    std::set<std::string> names;
    const auto consider = [&](const std::string& path) {
        if (!path.starts_with(prefix) || !path.ends_with(extension)) return;
        names.insert(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
    };
    // With an error code, a folder that is missing gives an empty walk instead of an exception, so
    // overrides alone can fill a folder.
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / subfolder, noSuchFolder)) {
        // The generic form has forward slashes on every platform, as the prefix and the keys of
        // `overrides` do.
        consider(entry.path().lexically_relative(folder).generic_string());
    }
    for (const auto& [path, text] : overrides) consider(path);
    return {names.begin(), names.end()};
}

void AssetLibrary::Override(std::string path, std::string text) {
    overrides[std::move(path)] = std::move(text);
}

const Value& AssetLibrary::Yaml(const std::string& path) {
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    // Reading and parsing come before the insertion, so a file that fails is not remembered and
    // fails again on the next call.
    return parsed.emplace(path, Value::ParseYaml(Read(path), "assets/" + path)).first->second;
}

const Value* AssetLibrary::TemplateSource(const std::string& name) {
    const auto isThere = [this](const std::string& path) { return parsed.contains(path) || Exists(path); };
    if (isThere(TemplateFile(name)) && Yaml(TemplateFile(name)).IsMap()) return &Yaml(TemplateFile(name));

    const size_t slash = name.rfind('/');
    const std::string listFile = TemplateFile(name.substr(0, slash));
    if (slash == std::string::npos || !isThere(listFile) || !Yaml(listFile).IsList()) return nullptr;
    for (const Value& entry : Yaml(listFile).items) {
        if (entry.Require("name").AsText() == name.substr(slash + 1)) return &entry;
    }
    return nullptr;
}

SceneObject* AssetLibrary::FindTemplate(const std::string& name) {
    // A name that is not found leaves an empty reference behind, which does not count as an
    // answer: the next call searches again.
    Ref<SceneObject>& root = templates[name];
    if (root) return root;
    const Value* source = TemplateSource(name);
    if (!source) return nullptr;
    // Known before it is read, so that templates may refer to each other.
    root = &SceneObject::CreateTemplate(name.substr(name.rfind('/') + 1));
    try {
        ObjectBuilder::BuildTemplate(*root, *source);
    } catch (const DataError&) {
        // A half-built template must not stay behind as if it were complete.
        DestroyNow(root);
        throw;
    }
    return root;
}

// Gives names in the form that FindTemplate takes, and parses every template file to do so.
std::vector<std::string> AssetLibrary::TemplateNames() {
    std::vector<std::string> names;
    for (const std::string& file : List("templates", ".yaml")) {
        const Value& source = Yaml(TemplateFile(file));
        if (source.IsMap()) {
            names.push_back(file);
            continue;
        }
        for (const Value& entry : source.AsList()) names.push_back(file + "/" + entry.Require("name").AsText());
    }
    return names;
}

std::vector<AssetLibrary::DataEntry>& AssetLibrary::DataEntries() {
    if (dataEntries) return *dataEntries;
    // Filled locally and stored only when complete, so an error in one file leaves `dataEntries`
    // unset and the next call starts over.
    std::vector<DataEntry> entries;
    std::set<std::pair<std::string, std::string>> seen;
    for (const std::string& file : List("data", ".yaml")) {
        const std::string path = "data/" + file + ".yaml";
        // The palette maps names to colours and is not a list of assets. PaletteColor reads it.
        if (path == PaletteFile) continue;
        for (const Value& source : Yaml(path).AsList()) {
            auto created = LevelReader().Create(source.Require("class"), WantedClass::Of<DataAsset>());
            std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(created.release()));
            asset->SetName(source.Require("name").AsText());
            // Names need to be unique only within a class, but across all data files.
            if (!seen.emplace(asset->ClassName(), asset->Name()).second) source.Fail("this name is already taken");
            entries.push_back({std::move(asset), &source});
        }
    }
    return dataEntries.emplace(std::move(entries));
}

// If A refers to B and B back to A, B gets A's pointer while A is still being read. B's OnLoaded
// then runs before A is complete, so it should not rely on the fields of assets it refers to.
Asset* AssetLibrary::Load(DataEntry& entry) {
    // Marked first, so that assets may refer to each other.
    if (std::exchange(entry.loaded, true)) return entry.asset.get();
    try {
        LevelReader reader;
        const Fields fields = Fields::Of(*entry.asset);
        for (const Value& field : entry.source->items) {
            if (field.key != "class" && field.key != "name") fields.ReadOne(field.key, field, reader);
        }
        entry.asset->OnLoaded();
    } catch (const DataError&) {
        // Otherwise the next request would return the half-read asset instead of throwing again.
        entry.loaded = false;
        throw;
    }
    return entry.asset.get();
}

// A class with a loader gets one asset per type and name, made by that loader. For other classes
// the first matching data entry is used, in the order of files and entries.
Asset* AssetLibrary::Find(const std::string& name, WantedClass wanted) {
    if (const Classes::AssetLoader* loader = Service<Classes>().FindLoader(wanted.type)) {
        std::unique_ptr<Asset>& asset = fileAssets[{wanted.type, name}];
        // If the loader returns nothing, the slot stays empty and the loader is asked again next
        // time.
        if (!asset && (asset = (*loader)(name))) asset->SetName(name);
        return asset.get();
    }
    for (DataEntry& entry : DataEntries()) {
        if (entry.asset->Name() == name && wanted.accepts(*entry.asset)) return Load(entry);
    }
    return nullptr;
}

// Loads every match, so one bad entry makes the whole call throw.
std::vector<Asset*> AssetLibrary::AllData(WantedClass wanted) {
    std::vector<Asset*> assets;
    for (DataEntry& entry : DataEntries()) {
        if (wanted.accepts(*entry.asset)) assets.push_back(Load(entry));
    }
    return assets;
}

// An unknown name gives none, but a palette file that cannot be read throws DataError.
std::optional<Color> AssetLibrary::PaletteColor(std::string_view name) {
    const Value* entry = Yaml(PaletteFile).Find(name);
    return entry ? Color::Parse(entry->AsText()) : std::nullopt;
}

}  // namespace afterhours
