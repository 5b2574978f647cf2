# The content builder turns content/ into build/assets/, which all presets share.
add_custom_target(content)
