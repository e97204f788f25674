"""Picture generators: each module maps output paths (under assets/) to SVG builders."""
