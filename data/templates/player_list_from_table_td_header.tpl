<th class="line[%LINE]_[%ALIGN]">[%VALUE]</th>
