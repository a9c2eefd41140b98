// Keeps the resource object library non-empty when no resource file is present.
namespace {
[[maybe_unused]] int resourcesAnchor = 0;
}
