<td class="line[%LINE]_[%ALIGN]">[%VALUE]</td>
