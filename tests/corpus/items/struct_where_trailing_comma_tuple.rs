struct Tup<T>(T) where T: Copy,;
