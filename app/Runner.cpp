// Headless runner pieces live here.
