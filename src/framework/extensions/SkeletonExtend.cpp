/*
 * Drives a skeleton's tracks and reports a completed animation once. For the report, a small
 * listener object is added to the skeleton's event and takes itself out when it is first called.
 */
#include "framework/extensions/SkeletonExtend.h"

namespace VFramework::HotFix::SkeletonExtend {
namespace {

// The skeleton's event holds this object, so the pointer back is weak; a strong one would keep
// both alive in a cycle.
class CompletionListener : public Object {
public:
    CompletionListener(const Ref<Skeleton>& skeleton, Action<const std::string&> callback)
        : _skeleton(skeleton), _callback(std::move(callback)) {}

    void OnComplete(const std::string& animation) {
        // Removed before the callback runs, so a completion set off by the callback does not
        // report through this listener again.
        _skeleton->onComplete.Remove({this, &CompletionListener::OnComplete});
        _callback(animation);
    }

private:
    Weak<Skeleton> _skeleton;
    Action<const std::string&> _callback;
};

}  // namespace

Ref<Skeleton> PlayAnimation(const Ref<Skeleton>& graphic, int index, std::string_view name, bool loop,
                            float timeScale) {
    if (!graphic) return nullptr;
    graphic->timeScale = timeScale;
    graphic->SetAnimation(index, name, loop);
    return graphic;
}

void StopAnimation(const Ref<Skeleton>& graphic, int index, int mixDuration) {
    if (!graphic) return;
    graphic->timeScale = 1;
    graphic->SetEmptyAnimation(index, static_cast<float>(mixDuration));
}

void OnCompleteAnimation(const Ref<Skeleton>& graphic, Action<const std::string&> callback) {
    graphic->onComplete.Add({Make<CompletionListener>(graphic, std::move(callback)), &CompletionListener::OnComplete});
}

}  // namespace VFramework::HotFix::SkeletonExtend
