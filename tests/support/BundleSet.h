// A made-up set of bundles, written as the content builder would: to a local folder or as a server's files.
#pragma once

#include <zip.h>

#include "engine/base/Json.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"
#include "tests/support/TestApp.h"

namespace Testing {

using FileMap = std::map<std::string, std::string>;

// Needs at least one file, as libzip writes no archive without entries. Entry order comes from the
// sorted map, and storage and times are fixed, so the clock cannot change the digest taken of the
// result.
inline std::string Zip(const FileMap& files) {
    const TempFolder folder;
    const std::string path = folder.Path() / "zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The last 0 of zip_source_buffer leaves the bytes with the caller. libzip reads them only
        // in zip_close, so `files` must stay alive and unchanged until then.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, index, 1'000'000'000, 0);
    }
    // Nothing is on disk before this call, so the read has to follow it.
    zip_close(archive);
    return Engine::Files::Read(path).value();
}

struct BundleSet {
    int version = 1;
    std::map<std::string, FileMap> bundles;
    std::map<std::string, std::vector<std::string>> dependencies;

    /// By path below the platform folder. On a server, bundle names end with their version.
    FileMap Files(bool onServer) const {
        // The manifest goes into a copy, so a const set can be written many times. It replaces a
        // bundle that is itself called "GameRes".
        auto all = bundles;
        all["GameRes"] = {
            {"AssetBundleManifest.json", Engine::Json{{"version", version}, {"dependencies", dependencies}}.dump()}};
        FileMap files{{"Ver.dis", std::to_string(version)}};
        for (const auto& [name, assets] : all) {
            const std::string bytes = Zip(assets);
            std::vector<std::string> paths;
            for (const auto& asset : assets) paths.push_back(std::filesystem::path(asset.first).replace_extension());
            // With version 3, bundle "ui" is filed as "GameRes/ui_3" on a server and as
            // "GameRes/ui" locally. The info line below says "ui" both times and carries the
            // version in a field of its own.
            files["GameRes/" + name + (onServer ? fmt::format("_{}", version) : "")] = bytes;
            files["ABAssetsInfo.dis"] += fmt::format("{}|{}|{}|{}|{}\n", name, Engine::Digest::Md5(bytes), bytes.size(),
                                                     version, fmt::join(paths, ","));
        }
        return files;
    }

    void WriteTo(const std::filesystem::path& root) const {
        for (const auto& [path, bytes] : Files(false)) Engine::Files::Write(root / "Android" / path, bytes);
    }
};

}  // namespace Testing
