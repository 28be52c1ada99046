/* Copied under the soname of each hash library quorsum opens: a file the
   loader opens that has none of the library's functions, as a broken or
   mismatched installation would be. */
int quorlin_unusable_library;
