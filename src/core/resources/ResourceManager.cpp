/*
 * Loads assets through an exchangeable back end and pools template instances by path. The first
 * request for a path loads the template and creates its record; later ones draw on that record's
 * pool. Each instance handed out is noted with its path, which is how `Collect` finds the pool it
 * belongs to.
 */
#include "core/resources/ResourceManager.h"

#include "core/Logger.h"
#include "core/resources/BundleResLoader.h"
#include "core/resources/ResourceInfo.h"
#include "core/util/DictionaryList.h"
#include "engine/base/TypeName.h"

namespace VFramework::Core {
namespace {

class Pools {
public:
    Task<Ref<Node>> Construct(std::string path) {
        if (!_pathResourceInfoDic.HasKey(path)) {
            // Only the first caller starts the load and receives its instance. Callers that arrive
            // meanwhile wait, then draw their own from the pool; if the load failed there is no
            // record, and they get an empty Ref.
            if (!_tmpLoadTask.IsRunning(path)) co_return co_await _tmpLoadTask.Run(path, LoadFirstInstance(path));
            co_await _tmpLoadTask.Wait(path);
        }
        co_return CreateObjFromPool(path);
    }

    void Collect(const Ref<Node>& go, bool isDestroyImmediate) {
        // Read before `Remove`, which drops the entry that holds the path.
        const std::string path = _objPathDic.GetValue(go);
        if (_objPathDic.Remove(go)) {
            if (const Ref<ResourceInfo> record = _pathResourceInfoDic.GetValue(path)) {
                record->Push(go, isDestroyImmediate);
                return ResourceManager::UnloadRes(path, false);
            }
            Logger::LogYellow("回收资源时找不到资源信息");
        }
        // Reached by a node that is not handed out, such as one collected twice, or whose path has
        // no record.
        Destroy(go);
    }

    void Forget(const Ref<Node>& instance) {
        _objPathDic.Remove(instance);
        _watched.erase(instance);
    }

private:
    Task<Ref<Node>> LoadFirstInstance(std::string path) {
        const Ref<ResourceInfo> record = ClassPoolsManager<ResourceInfo>::Pop();
        record->res = co_await ResourceManager::LoadAssetAsync<Template>(path);
        // `HandOut` looks the record up by path, so it has to be added first. On failure it is
        // removed again, so that the next request tries a new load.
        _pathResourceInfoDic.Add(path, record);
        const Ref<Node> instance = HandOut(path);
        if (!instance) {
            Logger::LogError("ResourceManager.ConstructObjAsync() => 加载资源出错，资源不存在，path:" + path);
            _pathResourceInfoDic.Remove(path);
        }
        co_return instance;
    }

    Ref<Node> CreateObjFromPool(const std::string& path) {
        const Ref<Node> instance = HandOut(path);
        if (!instance) return nullptr;
        // Pooled instances come inactive and may still stand where they were last used, so they
        // are moved before they are shown.
        instance->SetPosition(Vec3(0));
        instance->SetActive(true);
        return instance;
    }

    Ref<Node> HandOut(const std::string& path) {
        const Ref<ResourceInfo> record = _pathResourceInfoDic.GetValue(path);
        const Ref<Node> instance = record ? record->Pop() : nullptr;
        if (!instance) return nullptr;
        _objPathDic.Add(instance, path);
        // Many instances are never collected but destroyed with their parent, and must not be remembered for ever.
        if (_watched.insert(instance).second) {
            instance->WhenReleased([weak = Weak<Node>(instance)] { Single<Pools>().Forget(weak.Lock()); });
        }
        return instance;
    }

    DictionaryList<std::string, Ref<ResourceInfo>> _pathResourceInfoDic;
    DictionaryList<Ref<Node>, std::string> _objPathDic;
    // Instances that already have a release callback. One that goes through the pool repeatedly is
    // inserted once and so gets a single callback.
    std::unordered_set<Ref<Node>> _watched;
    SharedLoads _tmpLoadTask;
};

struct Backend {
    // Runs on the first use of the back end, so the bundle loader is in place even if `SetLoader`
    // is never called.
    Backend() { Install(Make<BundleResLoader>()); }

    void Install(const Ref<IResourceLoader>& loader) {
        // `typeid` on a reference to a polymorphic class gives the object's real type, so the log
        // names the concrete loader. `loader` must not be empty here.
        const IResourceLoader& installed = *loader;
        Logger::Log("ResourceManager.SetLoader() => 设置加载器，loader:" + SimpleName(typeid(installed)));
        _loader = loader;
    }

    Ref<IResourceLoader> _loader;
};

}  // namespace

void ResourceManager::SetLoader(Ref<IResourceLoader> loader) {
    if (loader) Single<Backend>().Install(loader);
}

IResourceLoader& ResourceManager::Loader() {
    return *Single<Backend>()._loader;
}

void ResourceManager::ThrowWrongType(const std::string& path, const std::type_info& type) {
    throw std::runtime_error(fmt::format("the asset \"{}\" is not a {}", path, SimpleName(type)));
}

Task<Ref<Node>> ResourceManager::ConstructObjAsync(std::string path) {
    return Single<Pools>().Construct(std::move(path));
}

void ResourceManager::CollectObj(Ref<Node> go, bool isDestroyImmediate) {
    if (go) Single<Pools>().Collect(go, isDestroyImmediate);
}

}  // namespace VFramework::Core
