package host;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** All that the module has said to this host, from any thread, as lines of text. */
public final class Notes {
  private static final List<String> lines = new CopyOnWriteArrayList<>();

  private Notes() {}

  public static void add(String line) {
    lines.add(line);
  }

  /** The position of the first line that contains every one of the texts, or -1. */
  static int find(String... texts) {
    for (int i = 0; i < lines.size(); i++) {
      if (List.of(texts).stream().allMatch(lines.get(i)::contains)) return i;
    }
    return -1;
  }

  static int count() {
    return lines.size();
  }

  static void print() {
    lines.forEach(System.out::println);
  }
}
