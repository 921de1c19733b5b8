// The resources of this library are registered by the object files Qt generates for
// them; this file only gives the library a translation unit of its own.
