/*
 * Plays a draw list into an offscreen frame, which Present then copies to the window and
 * ReadPixels to memory. Draw first lets Prepare size the frame and upload the list's buffers, then
 * runs the commands in order. Before each one it decides whether drawing goes to the multisampled
 * target or to the plain frame, and moves the picture across when that changes. OpenGL state
 * outlives a command, so each kind sets the tests and masks it depends on.
 */
#include "engine/render/gl/Device.h"

#include "engine/base/Log.h"

namespace Engine::Gl {
namespace {

using Kind = DrawCommand::Kind;

/// Whether there are meshes before the picture next has to be whole.
bool MeshesAhead(std::span<const DrawCommand> commands) {
    // Flat graphics are skipped over. Meshes, a depth clear or depth-tested graphics found next
    // mean yes; an effect or the end of the list means no, as both need the resolved picture.
    const auto next = std::ranges::find_if(
        commands, [](const DrawCommand& command) { return command.kind != Kind::Graphics || command.state.depthTest; });
    return next != commands.end() && next->kind != Kind::Effect;
}

void SetClip(const Box& clip, Vec2 screenSize) {
    Enable(GL_SCISSOR_TEST, clip != Box());
    if (clip == Box()) return;
    const glm::ivec2 min = glm::round(glm::clamp(clip.min, Vec2(0), screenSize));
    // The lower bound is the rounded minimum, so the size cannot turn negative: on a screen 800
    // wide, a clip from 900 to 1000 becomes 800 to 800, which draws nothing.
    const glm::ivec2 max = glm::round(glm::clamp(clip.max, Vec2(min), screenSize));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

GLenum DepthFunction(const Material* outline) {
    const int compare = int(outline->GetFloat("_ZTest"));
    const bool known = compare >= ToInt(CompareFunction::Never) && compare <= ToInt(CompareFunction::Always);
    return known ? GL_NEVER + (compare - ToInt(CompareFunction::Never)) : GL_ALWAYS;  // both are in the same order
}

/// The mask marks the pixels that a mesh covers; the fill is the mesh grown, drawn everywhere else.
void SetMeshTests(const DrawState& state) {
    const bool mask = state.shader == Shader::OutlineMask, fill = state.shader == Shader::OutlineFill;
    glDepthFunc(mask || fill ? DepthFunction(state.material) : GL_LEQUAL);
    glDepthMask(!state.blend);
    glColorMask(!mask, !mask, !mask, !mask);
    Enable(GL_STENCIL_TEST, mask || fill);
    glStencilFunc(mask ? GL_ALWAYS : GL_NOTEQUAL, 1, 0xFF);
    // The fill also writes 1 where it draws, so its overlapping triangles colour a pixel once,
    // which matters when it is blended.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

}  // namespace

Device::Device(Decoding& decoding) : _resources(decoding) {
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);

    glBindVertexArray(_graphics);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
}

void Device::Draw(DrawList& list, size_t pictureBudget) {
    Prepare(list);
    // Set directly rather than through SetMultisampling, which would copy the previous picture
    // into a target that is about to be cleared.
    _multisampling = MeshesAhead(list.commands);
    Targets::Bind(_multisampling ? _targets.Multisampled(_frame.width, _frame.height) : _frame);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    for (std::span<const DrawCommand> rest = list.commands; !rest.empty(); rest = rest.subspan(1)) {
        // The current command counts too. For graphics, meshes, effect, graphics this gives on,
        // on, off, off, so the picture is resolved just before the effect reads it.
        SetMultisampling(MeshesAhead(rest));
        Run(rest.front());
    }
    SetMultisampling(false);
    _resources.UploadOneOf(list.covered, pictureBudget);
    _resources.FitPictures(pictureBudget);
    if (const GLenum error = glGetError()) Log::Error(fmt::format("OpenGL error {:#x}", error));
}

void Device::Present(int x, int y) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor box left by the last command would otherwise limit both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, _frame.width, _frame.height, x, y, x + _frame.width, y + _frame.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Bitmap Device::ReadPixels() const {
    const size_t row = size_t(_frame.width) * 4;
    Bitmap bitmap{_frame.width, _frame.height, std::vector<uint8_t>(row * _frame.height)};
    Targets::Bind(_frame);
    glReadPixels(0, 0, _frame.width, _frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, while a Bitmap starts at the top. With 5 rows, 0 swaps
    // with 4 and 1 with 3; row 2 stays.
    for (int y = 0; y < _frame.height / 2; ++y) {
        const auto upper = bitmap.pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, bitmap.pixels.end() - (y + 1) * row);
    }
    return bitmap;
}

void Device::Prepare(DrawList& list) {
    if (list.size != glm::ivec2(_frame.width, _frame.height)) {
        _targets.Reset();
        _frame = _targets.GetTemporary(list.size.x, list.size.y);
    }
    _resources.DropOrphans();
    _resources.Prefetch(list);
    // The layer is part of the instance data, so it has to be filled in before the upload below.
    for (MeshInstance& instance : list.instances) instance.layer = float(_resources.LayerOf(instance.texture));
    // The index buffer binding belongs to the bound vertex array, so this has to come before the
    // upload of the indices.
    glBindVertexArray(_graphics);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, list.indices, GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, _vertices, list.vertices, GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, _instances, list.instances, GL_STREAM_DRAW);
}

void Device::SetMultisampling(bool on) {
    if (std::exchange(_multisampling, on) == on) return;
    if (on) {
        _targets.Blit(_frame, _targets.Multisampled(_frame.width, _frame.height));
    } else {
        _targets.Resolve(_frame);
    }
}

void Device::Run(const DrawCommand& command) {
    SetClip(command.state.clip, Size());
    Enable(GL_BLEND, command.state.blend);
    Enable(GL_DEPTH_TEST, command.state.depthTest);
    Enable(GL_CULL_FACE, command.kind == Kind::Meshes);
    switch (command.kind) {
        case Kind::Graphics: return DrawGraphics(command);
        case Kind::Meshes: return DrawMeshes(command);
        // The depth mask also governs glClear, and DrawGraphics leaves it off. The scissor applies
        // as well, so a command with a clip clears only that part.
        case Kind::ClearDepth: glDepthMask(GL_TRUE); return glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        case Kind::Effect: return ApplyEffect(*command.effect);
    }
}

void Device::DrawGraphics(const DrawCommand& command) {
    const DrawState& state = command.state;
    if (!_programs.ForGraphics(state).Use(state.material, Size(), command.projection)) return;
    if (state.glyphs) _resources.BindGlyphs();
    if (state.texture) _resources.BindTexture(state.texture);
    glDepthFunc(GL_LEQUAL);
    // Graphics may be hidden by meshes through the depth test but leave no depth themselves, so
    // among each other the order of drawing decides.
    glDepthMask(GL_FALSE);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(_graphics);
    glDrawElements(GL_TRIANGLES, GLsizei(command.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(command.first * sizeof(uint32_t)));
}

void Device::DrawMeshes(const DrawCommand& command) {
    const DrawState& state = command.state;
    if (!_programs.ForMeshes(state.shader).Use(state.material, Size(), command.projection)) return;
    _resources.BindLayers();
    _resources.BindMesh(*state.mesh);

    constexpr size_t kStride = sizeof(MeshInstance);
    // OpenGL ES 3.0 cannot start an instanced draw at a given instance, so the attributes are
    // pointed at the command's first one each time.
    const size_t first = command.first * kStride;
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint row = 0; row < 3; ++row) SetAttribute(5 + row, 4, GL_FLOAT, kStride, first + row * sizeof(Vec4), true);
    SetAttribute(8, 4, GL_FLOAT, kStride, first + offsetof(MeshInstance, tint), true);
    SetAttribute(9, 2, GL_FLOAT, kStride, first + offsetof(MeshInstance, light), true);

    SetMeshTests(state);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(state.mesh->Data().indices.size()), GL_UNSIGNED_SHORT, nullptr,
                            GLsizei(command.count));
    // The outline mask turns colour writes off, and later graphics and clears do not turn them
    // back on themselves.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Device::ApplyEffect(PostEffect& effect) {
    // The new target is obtained before the exchange stores it, so source is the picture so far
    // and _frame the effect's output. The source is released only after the effect has read it.
    const RenderTarget source = std::exchange(_frame, _targets.GetTemporary(_frame.width, _frame.height));
    effect.OnRenderImage(_targets, source, _frame);
    _targets.ReleaseTemporary(source);
    Targets::Bind(_frame);
}

}  // namespace Engine::Gl
