"""Helpers for the asset generators: layouts, pictures, particles, sounds."""
